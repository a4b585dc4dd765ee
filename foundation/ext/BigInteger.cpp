/*
 * Wraps an OpenSSL BIGNUM that each object owns by itself: constructors allocate, duplicate or
 * take one over, and the destructor frees it. The arithmetic operators write into a fresh result
 * and leave their operands unchanged. Multiplication and division also borrow scratch space from a
 * context kept per thread.
 */
#include "foundation/ext/BigInteger.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>

#include <utility>

#include "engine/core/Log.h"

namespace foundation {
namespace {
struct Ctx {
    BN_CTX* ctx = BN_CTX_new();
    ~Ctx() { BN_CTX_free(ctx); }
};
// A BN_CTX must not be shared between threads, so each thread makes its own on first use and frees
// it when it ends.
BN_CTX* ThreadCtx() {
    thread_local Ctx c;
    return c.ctx;
}
}  // namespace

BigInteger::BigInteger() : bn_(BN_new()) {}

// For -5 the cast gives 2^64 - 5, and 0 minus that wraps round to 5; the sign is set separately.
BigInteger::BigInteger(int64_t v) : bn_(BN_new()) {
    // The magnitude of INT64_MIN does not fit in int64; go through uint64.
    uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    static_assert(sizeof(BN_ULONG) >= sizeof(uint64_t));
    BN_set_word(bn_, static_cast<BN_ULONG>(mag));
    BN_set_negative(bn_, v < 0 ? 1 : 0);
}

BigInteger::~BigInteger() {
    BN_free(bn_);
}
BigInteger::BigInteger(const BigInteger& o) : bn_(BN_dup(o.bn_)) {}
// The source is left with a new zero, so it remains a usable number.
BigInteger::BigInteger(BigInteger&& o) noexcept : bn_(std::exchange(o.bn_, BN_new())) {}
// Taken by value: after the swap, o holds the old number and frees it.
BigInteger& BigInteger::operator=(BigInteger o) noexcept {
    std::swap(bn_, o.bn_);
    return *this;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    // Checked here because BN_dec2bn stops at the first non-digit and would read "12x" as 12.
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    BigInteger r;
    std::string s(text);
    if (BN_dec2bn(&r.bn_, s.c_str()) == 0) return std::nullopt;
    return r;
}

BigInteger BigInteger::Pow10(int exponent) {
    BigInteger r(1);
    for (int i = 0; i < exponent; ++i) BN_mul_word(r.bn_, 10);
    return r;
}

std::string BigInteger::ToString() const {
    char* s = BN_bn2dec(bn_);
    std::string out(s);
    // The text was allocated by OpenSSL, so it needs OpenSSL's own free, after the copy is made.
    OPENSSL_free(s);
    return out;
}

bool BigInteger::IsNegative() const {
    return BN_is_negative(bn_) != 0;
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
    return BN_cmp(a.bn_, b.bn_);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BN_add(r.bn_, a.bn_, b.bn_);
    return r;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BN_sub(r.bn_, a.bn_, b.bn_);
    return r;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BN_mul(r.bn_, a.bn_, b.bn_, ThreadCtx());
    return r;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    if (BN_is_zero(b.bn_)) {
        engine::Log::Error("BigInteger: division by zero");
        return r;
    }
    // The null argument drops the remainder: -7 / 2 gives -3.
    BN_div(r.bn_, nullptr, a.bn_, b.bn_, ThreadCtx());
    return r;
}

}  // namespace foundation
