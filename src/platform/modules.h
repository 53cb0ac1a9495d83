#pragma once
// Parts of the platform layer that are loaded only when first used: the spreadsheet writer
// and the chart library, each behind a small module of our own. Loading them at start-up
// would cost every start of the programs the dynamic linking of libraries most sessions
// never use.
#include <QFunctionPointer>

namespace kc::platform {

// The function named `symbol` of the module `name` (the module file without "lib" and the
// suffix). The module is looked for beside the program, in its "modules" folder, and in the
// build's module folder; it is loaded on the first call and stays loaded. nullptr when the
// module or the function cannot be found.
QFunctionPointer moduleFunction(const char* name, const char* symbol);

}  // namespace kc::platform
