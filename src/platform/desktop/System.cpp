/*
 * Wraps a few SDL calls for the desktop: the user's language, the screen saver and the browser.
 */
#include "platform/desktop/System.h"

#include "platform/Log.h"

#include <SDL.h>

#include <cctype>

namespace trove {

std::string getSystemLanguage() {
    std::string language = "en";
    // SDL hands over the locales as one block, most preferred first; a single SDL_free releases
    // it, once the language has been copied out.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && std::isalpha(static_cast<unsigned char>(locales[0].language[0])))
            language = locales[0].language;
        SDL_free(locales);
    }
    for (char& letter : language)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return language.substr(0, 2);
}

void keepScreenOn() {
    SDL_DisableScreenSaver();
}

bool openWebPage(std::string_view address) {
    // A string_view need not end in a zero, so it is copied for SDL.
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        logError("Can't open the web page ", address, ": ", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace trove
