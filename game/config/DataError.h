#pragma once
// A malformed level table: what is wrong and where ("lst_room_data[3].max_hp: expected a number ...").
// Thrown only while the table loads; the configuration manager turns it into one error line.
#include <stdexcept>
#include <string>

namespace cfg {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The same fault seen from an enclosing record or file.
    DataError Within(const std::string& place) const { return DataError(place + ": " + what()); }
};

}  // namespace cfg
