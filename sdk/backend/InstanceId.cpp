/*
 * Answers with the id held in memory, else the one in the file, else a new one that it writes
 * there. One lock covers the whole of Get, so threads that ask at the same moment receive the same
 * id.
 */
#include "sdk/backend/InstanceId.h"

#include <cctype>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"

namespace ThirdInnerSdk {
namespace {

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
    std::ifstream in(file);
    std::string stored;
    if (in) std::getline(in, stored);
    if (IsId(stored)) {
        g_id = stored;
        return g_id;
    }
    // The stream is still good only if a line was read, so a missing or empty file passes without
    // a warning.
    if (in) engine::Log::Warning(file.string(), ": not an instance id; a new one is made");
    g_id = MakeId();
    g_made = true;
    std::ofstream out(file, std::ios::trunc);
    out << g_id << "\n";
    if (!out) engine::Log::Error("cannot write ", file.string());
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

}  // namespace ThirdInnerSdk
