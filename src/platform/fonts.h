#pragma once
// Windows font names used by the programs ("宋体" and the page-setup font list) mapped onto
// installed CJK fonts, so Chinese text shows and prints in a fitting face, never as boxes.
#include <QFont>
#include <QStringList>

namespace kc::platform {

// Installs the substitutions; call once after the application object exists (again is
// harmless). Song-style faces stand in for 宋体, 新宋体, 楷体 and 隶书, a sans face for 黑体.
void installFontSubstitutions();

// The font names the page setup offers, in its order: 宋体, 楷体, 新宋体, 隶书, 黑体.
QStringList pageSetupFontNames();

// The name of the header and footer font of the printed pages: 宋体.
QString printHeaderFontName();

// The face of the report text on screen and of the highway result lists: report tables are
// padded with blanks, so its Latin glyphs are all one width (and CJK glyphs two).
QFont reportScreenFont();

}  // namespace kc::platform
