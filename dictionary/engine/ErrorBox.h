#pragma once
// The program's error message box, as the engine sees it: the window
// implements it, a terminal front end may leave it out.

#include <string>

class IErrorBox {
public:
    virtual ~IErrorBox() = default;
    // Shows `message` (UTF-8) to the user and returns when they have seen it.
    virtual void ErrorBox(const std::string& message) = 0;
};
