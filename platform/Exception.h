#pragma once
// The one failure type of the dictionary program and its libraries: a fixed
// message for the user, caught at the window boundary and shown there.

#include <stdexcept>
#include <string>

// Carries the user-facing message (UTF-8) of a failure.
class TException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
