#pragma once

#include <string>
#include <string_view>

namespace trove {

/// The two letters of the user's language, as the system's locale gives it ("en" when it says nothing).
[[nodiscard]] std::string getSystemLanguage();

/// Keeps the screen saver and the display's sleep away while the program runs; needs the window open.
void keepScreenOn();

/// Opens a web page in the user's browser. False, and logged, when it can't.
[[nodiscard]] bool openWebPage(std::string_view address);

} // namespace trove
