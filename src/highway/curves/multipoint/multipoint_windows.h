#pragma once
// The factories of the special-curve windows (one per window, each in its own source file).
#include "framework/form_window.h"
#include "framework/window_catalog.h"

namespace kc::highway::curves::multipoint {

framework::FormWindow* makeFrmQjxpqx(const framework::VantoContext& context);
framework::FormWindow* makeFrmFuqx(const framework::VantoContext& context);
framework::FormWindow* makeFrmXjdpqx(const framework::VantoContext& context);
framework::FormWindow* makeFrmSxqxsj(const framework::VantoContext& context);
framework::FormWindow* makeFrmTxpqx(const framework::VantoContext& context);
framework::FormWindow* makeFrmLxqxsj(const framework::VantoContext& context);
framework::FormWindow* makeFrmLxqxjj(const framework::VantoContext& context);
framework::FormWindow* makeFrmSdyqxsj(const framework::VantoContext& context);

}  // namespace kc::highway::curves::multipoint
