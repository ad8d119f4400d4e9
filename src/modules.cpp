/*
 * Looks for a module's exported function beside the program and then in its module folder. Each
 * loader failure is made printable and gathered into one message on standard error.
 */
#include "modules.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace tessaron {

namespace {

// The loader's words name paths, which may hold any byte: controls are shown as
// \xNN, so that they cannot move the terminal's cursor or hide the rest.
std::string printableWords(const char *words)
{
    std::string shown;
    // When dlerror gives null, these fixed words are used in its place.
    for (const char *at = words ? words : "the loader gives no reason"; *at != 0; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        // Control bytes and DEL become four characters, for example 0x1b shows as \x1b, and with
        // the terminator that fits escaped[5].
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += *at;
        }
    }
    return shown;
}

} // namespace

std::string programFolder()
{
    std::error_code failed;
    // On failure the error code is set and the empty path's parent is empty, so the result is an
    // empty string.
    return std::filesystem::read_symlink("/proc/self/exe", failed).parent_path().string();
}

void *moduleFunction(const char *file, const char *symbol, const char *what)
{
    const std::filesystem::path programDir = programFolder();
    std::string said = std::string("tessaron: ") + what +
                       " is missing or damaged; reinstalling the program mends it.\n";
    for (const std::filesystem::path &dir : {programDir, programDir / TESSARON_MODULE_DIR}) {
        const std::filesystem::path module = (dir / file).lexically_normal();
        if (void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void *function = ::dlsym(handle, symbol))
                return function;
        }
        // This runs when dlopen fails and also when dlsym fails, and the loader's last error says
        // which one.
        said += "    " + printableWords(::dlerror()) + '\n';
    }
    std::fputs(said.c_str(), stderr);
    return nullptr;
}

} // namespace tessaron
