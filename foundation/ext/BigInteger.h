#pragma once
// An arbitrary-precision signed integer (decimal text in and out, arithmetic, comparison).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct bignum_st;

namespace foundation {

class BigInteger {
public:
    BigInteger();
    BigInteger(int64_t v);  // NOLINT: numbers convert implicitly, as integers do
    ~BigInteger();
    BigInteger(const BigInteger& o);
    BigInteger(BigInteger&& o) noexcept;
    BigInteger& operator=(BigInteger o) noexcept;

    // Decimal digits with an optional leading '-'; none for anything else.
    static std::optional<BigInteger> Parse(std::string_view text);
    // 10^exponent.
    static BigInteger Pow10(int exponent);

    std::string ToString() const;
    bool IsNegative() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Truncates towards zero; division by zero logs an error and gives 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return Compare(a, b) <=> 0;
    }

private:
    static int Compare(const BigInteger& a, const BigInteger& b);
    bignum_st* bn_;
};

}  // namespace foundation
