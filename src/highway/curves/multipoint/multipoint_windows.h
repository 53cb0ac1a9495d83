#pragma once
// The factories of the special-curve windows (one per window, each in its own source file).
#include "shell/form_window.h"
#include "shell/window_catalog.h"

namespace kc::curves::multipoint {

shell::FormWindow* makeFrmQjxpqx(const shell::VantoContext& context);
shell::FormWindow* makeFrmFuqx(const shell::VantoContext& context);
shell::FormWindow* makeFrmXjdpqx(const shell::VantoContext& context);
shell::FormWindow* makeFrmSxqxsj(const shell::VantoContext& context);
shell::FormWindow* makeFrmTxpqx(const shell::VantoContext& context);
shell::FormWindow* makeFrmLxqxsj(const shell::VantoContext& context);
shell::FormWindow* makeFrmLxqxjj(const shell::VantoContext& context);
shell::FormWindow* makeFrmSdyqxsj(const shell::VantoContext& context);

}  // namespace kc::curves::multipoint
