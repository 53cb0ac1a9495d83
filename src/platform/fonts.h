#pragma once
// Windows font names used by the programs ("宋体" and the page-setup font list) mapped onto
// installed CJK fonts, so Chinese text shows and prints in a fitting face, never as boxes.
#include <QStringList>

namespace kc::platform {

// Installs the substitutions; call once after the application object exists.
void installFontSubstitutions();

// The font names the page setup offers.
QStringList pageSetupFontNames();

}  // namespace kc::platform
