#include "platform/cups_library.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace kc::platform::cupslibrary {

void* function(const char* name)
{
    // Loaded once for the life of the process (its threads may still be in its calls).
    static void* const library = [] {
        void* handle = ::dlopen(KC_CUPS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            qWarning("The print library could not be loaded: %s", ::dlerror());
        return handle;
    }();
    return library ? ::dlsym(library, name) : nullptr;
}

}  // namespace kc::platform::cupslibrary
