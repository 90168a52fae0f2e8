#pragma once

// The texts of core's tables (captions, categories, hints) are UTF-8 in
// string views, which need not end in a null.

#include <QString>

#include <string_view>

namespace platform {

inline QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace platform
