// The maker's details that the About dialog shows: the web address (a bare
// host name), the e-mail address and the copyright line.
#pragma once

namespace zindle {

inline constexpr char16_t kWebAddress[] = u"zindle.app";
inline constexpr char16_t kEmailAddress[] = u"hello@zindle.app";
inline constexpr char16_t kCopyright[] = u"\u00A9 2026 The Zindle developers";

} // namespace zindle
