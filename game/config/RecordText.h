/*
 * Builds a record's text by chained calls: the constructor opens the brace, each Field appends a
 * name and a value through the Put overload its type selects, and Done closes the text.
 */
#pragma once
// Pieces of the records' text form "{ name:value,name:value,}" (logging only).
#include <sstream>
#include <string>
#include <vector>

#include "game/config/EnumText.h"

namespace cfg {

class RecordText {
public:
    RecordText() { os_ << "{ "; }

    template <class T>
    RecordText& Field(const char* name, const T& value) {
        os_ << name << ':';
        Put(value);
        // The comma follows the last field too: x 1 and y 2 give "{ x:1,y:2,}".
        os_ << ',';
        return *this;
    }
    // Call it once, at the end: each call appends another brace to the same stream.
    std::string Done() {
        os_ << '}';
        return os_.str();
    }

private:
    void Put(const std::string& s) { os_ << s; }
    void Put(float f) { os_ << f; }
    void Put(int v) { os_ << v; }
    template <class E>
        requires std::is_enum_v<E>
    void Put(E e) {
        os_ << ToString(e);
    }
    template <class R>
        requires requires(const R& r) { r.ToString(); }
    void Put(const R& r) {
        os_ << r.ToString();
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        os_ << '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) os_ << ',';
            Put(list[i]);
        }
        os_ << ']';
    }

    std::ostringstream os_;
};

}  // namespace cfg
