#pragma once

#include "platform/core/RuntimeRandom.h"

#include <optional>
#include <vector>

namespace zarrow {

class ArrayUtil {
public:
    // One element chosen uniformly with the runtime's generator; nothing for an empty list. The list is unchanged.
    template <typename T>
    static std::optional<T> random(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const auto count = static_cast<int32_t>(list.size());
        return list[static_cast<size_t>(platform::RuntimeRandom::i().nextInt(count))];
    }
};

} // namespace zarrow
