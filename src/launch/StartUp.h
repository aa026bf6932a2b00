#pragma once

namespace trove {

class Application;

/// The start-up hook's part: makes the one application object, deleting one made before. It lives until
/// `endApplication` or the end of the program.
Application& startApplication();
void endApplication();

} // namespace trove
