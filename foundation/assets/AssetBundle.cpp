/*
 * Writes and reads the packed archive. Pack appends the fields in order; LoadFromMemory reads them
 * back through a cursor that checks each length against the bytes left, and gives up at the first
 * mismatch, so a caller gets a whole bundle or null with a reason. Look-ups then go by exact name.
 */
#include "foundation/assets/AssetBundle.h"

#include <cstring>

namespace foundation {
namespace {
constexpr char kMagic[4] = {'W', 'C', 'A', 'B'};
constexpr uint32_t kVersion = 1;

// Lowest byte first, whatever the machine's own order: 0x0102 in two bytes becomes 02 01.
void PutU(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads forward over a borrowed vector, which must outlive both the cursor and the pointers Take
// hands out. A read that does not fit returns false and leaves the position where it was.
class Cursor {
public:
    explicit Cursor(const std::vector<uint8_t>& b) : b_(b) {}
    bool U(uint32_t& v, int bytes) {
        // pos_ never passes the size, so this subtraction cannot wrap, whereas adding a length to
        // pos_ might.
        if (b_.size() - pos_ < static_cast<size_t>(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b_[pos_ + i]) << (8 * i);
        pos_ += static_cast<size_t>(bytes);
        return true;
    }
    bool Take(size_t n, const uint8_t*& p) {
        if (b_.size() - pos_ < n) return false;
        p = b_.data() + pos_;
        pos_ += n;
        return true;
    }
    size_t pos() const { return pos_; }
    bool atEnd() const { return pos_ == b_.size(); }

private:
    const std::vector<uint8_t>& b_;
    size_t pos_ = 0;
};
}  // namespace

std::vector<uint8_t> AssetBundle::Pack(const Entries& entries) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    PutU(out, kVersion, 4);
    PutU(out, static_cast<uint32_t>(entries.size()), 4);
    for (auto& [name, data] : entries) {
        PutU(out, static_cast<uint32_t>(name.size()), 2);
        out.insert(out.end(), name.begin(), name.end());
        PutU(out, static_cast<uint32_t>(data.size()), 4);
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes,
                                                         std::string& error) {
    Cursor c(bytes);
    const uint8_t* magic;
    uint32_t version = 0, count = 0;
    if (!c.Take(4, magic) || std::memcmp(magic, kMagic, 4) != 0) {
        error = "not an asset bundle (no \"WCAB\" header)";
        return nullptr;
    }
    if (!c.U(version, 4) || version != kVersion) {
        error = "unsupported bundle version " + std::to_string(version);
        return nullptr;
    }
    if (!c.U(count, 4)) {
        error = "truncated header";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    // No memory is reserved from the count, so a huge count over few bytes simply fails at the
    // first entry that does not fit.
    for (uint32_t i = 0; i < count; ++i) {
        // Kept for the message, which gives the entry's start and not the field that failed; the
        // first entry starts at byte 12.
        size_t at = c.pos();
        uint32_t nameLen, dataLen;
        const uint8_t *name, *data;
        // The order matters: each length is read before the Take that uses it, and the first
        // failure skips the rest.
        if (!c.U(nameLen, 2) || !c.Take(nameLen, name) || !c.U(dataLen, 4) || !c.Take(dataLen, data)) {
            error = "entry " + std::to_string(i) + " at byte " + std::to_string(at) + " runs past the end";
            return nullptr;
        }
        std::string key(reinterpret_cast<const char*>(name), nameLen);
        // The data is copied, so the bundle does not depend on the input bytes. emplace leaves an
        // existing name untouched and reports false.
        if (!bundle->entries_.emplace(key, MakeBytes(std::vector<uint8_t>(data, data + dataLen))).second) {
            error = "entry \"" + key + "\" appears twice";
            return nullptr;
        }
    }
    if (!c.atEnd()) {
        error = "unexpected bytes after the last entry at byte " + std::to_string(c.pos());
        return nullptr;
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    // Names come out in the map's sorted order, not the order of the archive.
    for (auto& [k, v] : entries_) out.push_back(k);
    return out;
}

Bytes AssetBundle::LoadBytes(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
    Bytes b = LoadBytes(name);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

}  // namespace foundation
