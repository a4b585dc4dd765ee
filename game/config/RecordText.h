/*
 * Builds one record's log text in a string stream: the constructor opens the brace, chained Field
 * calls append name and value, and Done closes it and returns the text. Field leaves the
 * formatting to the Put overload that fits the value's type.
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
    RecordText() { _os << "{ "; }

    template <class T>
    RecordText& Field(const char* name, const T& value) {
        _os << name << ':';
        Put(value);
        _os << ',';
        return *this;
    }
    std::string Done() {
        _os << '}';
        return _os.str();
    }

private:
    void Put(const std::string& s) { _os << s; }
    void Put(float f) { _os << f; }
    void Put(int v) { _os << v; }
    template <class E>
    requires std::is_enum_v<E>
    void Put(E e) { _os << ToString(e); }
    template <class R>
    requires requires(const R& r) { r.ToString(); }
    void Put(const R& r) { _os << r.ToString(); }
    template <class T>
    void Put(const std::vector<T>& list) {
        _os << '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) _os << ',';
            // Goes through overload resolution again, so a list of records or of lists works too.
            Put(list[i]);
        }
        _os << ']';
    }

    std::ostringstream _os;
};

}  // namespace cfg
