#pragma once
// The cores speak UTF-8 std::string; the windows speak QString.

#include <QString>
#include <string>

namespace toolkit {

inline std::string Utf8(const QString& text) { return text.toStdString(); }
inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace toolkit
