#pragma once

#include "core/problem.h"
#include "core/store/storeerror.h"

#include <type_traits>
#include <utility>

namespace tessaron {

// Runs `work` on the store and gives its value, or the problem that stopped it.
// The store's code throws its failures as StoreError, which stays inside the
// store: everything outside it sees a failure here, as a Problem.
template <typename Work> auto attempt(Work &&work) -> Expected<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::forward<Work>(work)();
            return {};
        } else {
            return std::forward<Work>(work)();
        }
    } catch (const StoreError &error) {
        return error.problem();
    }
}

} // namespace tessaron
