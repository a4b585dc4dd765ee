#include "sdk/backend/InstanceId.h"

#include <cctype>
#include <mutex>
#include <random>

#include "engine/core/BoundedFileReader.h"
#include "engine/core/FileOutput.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace ThirdInnerSdk {
namespace {

// An id and its newline; anything much longer is not one.
constexpr std::size_t kMaxIdFileBytes = 4096;

std::mutex g_lock;
std::string g_id;
bool g_made = false;

bool IsId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string MakeId() {
    // An identity, not a game draw: it must differ between installations, so it does not come from the
    // seeded game random.
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    // The low four bits choose the digit: 43 & 15 is 11, which gives 'b'.
    for (int i = 0; i < 32; ++i) id += digits[device() & 15u];
    return id;
}

}  // namespace

std::string InstanceId::Get() {
    std::lock_guard<std::mutex> g(g_lock);
    if (!g_id.empty()) return g_id;
    const auto file = engine::FileRoots::PersistentDataPath() / "instance_id";
    const engine::BoundedFileReader::Result stored = engine::BoundedFileReader::Read(file, kMaxIdFileBytes);
    const std::string firstLine = stored.text.substr(0, stored.text.find('\n'));
    if (stored.ok() && IsId(firstLine)) {
        g_id = firstLine;
        return g_id;
    }
    if (stored.ok())
        engine::Log::Warning(file.string(), ": not an instance id; a new one is made");
    else if (stored.status != engine::BoundedFileReader::Status::Missing)
        engine::Log::Warning("cannot read ", stored.error, "; a new instance id is made");
    g_id = MakeId();
    g_made = true;
    std::string why;
    if (!engine::FileOutput::Replace(file.string(), g_id + "\n", why))
        engine::Log::Error("cannot write ", file.string(), ": ", why);
    return g_id;
}

bool InstanceId::MadeThisRun() {
    // Settles g_made before it is read. It must run before the lock below is taken, because Get
    // takes the same non-recursive mutex.
    Get();
    std::lock_guard<std::mutex> g(g_lock);
    return g_made;
}

void InstanceId::Reset() {
    std::lock_guard<std::mutex> g(g_lock);
    g_id.clear();
    g_made = false;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&InstanceId::Reset);
}  // namespace

}  // namespace ThirdInnerSdk
