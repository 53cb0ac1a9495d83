#pragma once
// The programs' widget style: the one Qt chooses (the desktop's, or the one asked for with
// -style), with the menu bar's overflow button drawn from the style's own picture of it.
// Qt reads that picture through a lookup that loads every installed image-format reader
// (JPEG, GIF, icon, …) to guess a format it could tell from the name; each start of the
// programs would pay for loading them, though the programs show no such images.
namespace kc::platform {

// Call once after the application object exists and before the first window is made.
void installApplicationStyle();

}  // namespace kc::platform
