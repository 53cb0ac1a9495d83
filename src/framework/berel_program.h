#pragma once
// Facts of the bridge program that its calculators and its shell both show: the title of
// the program's own message boxes (those without a title of their own) and the contact
// e-mail address. Functions, so they are safe to read during static initialisation.
#include <QString>

namespace kc::framework {

// The title of a message box of the bridge program that has no title of its own.
inline QString berelProgramTitle()
{
    return QStringLiteral("berel");
}

// The contact e-mail address of the bridge program (about window, contact greeting).
inline QString berelMailAddress()
{
    return QStringLiteral("bridge@kelvra.example");
}

}  // namespace kc::framework
