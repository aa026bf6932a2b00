#pragma once

#include "dialogs/DialogView.h"

namespace trove {

class ScrollView;

/// The help: five pages of text (gameplay, powerups, settings, ads, privacy policy), one at a time in a vertical
/// scroll view, turned by the two arrows at the bottom; the page number at the top left, a close button at the top
/// right. The last page has a button that opens the privacy policy in the browser.
class DialogViewHelp final : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    void nextSection();
    void previousSection();

    /// The five pages, each built for the given page size.
    [[nodiscard]] Node* getSectionGameplay(Rect page) { return makeSection(0, page.size); }
    [[nodiscard]] Node* getSectionPowerups(Rect page) { return makeSection(1, page.size); }
    [[nodiscard]] Node* getSectionSettings(Rect page) { return makeSection(2, page.size); }
    [[nodiscard]] Node* getSectionAds(Rect page) { return makeSection(3, page.size); }
    [[nodiscard]] Node* getSectionPrivacyPolicy(Rect page) { return makeSection(4, page.size); }
    /// Pages and parts of pages the help has no text for: they make nothing.
    [[nodiscard]] static Node* getSectionTips(Rect) { return nullptr; }
    [[nodiscard]] static Node* getSectionAbout(Rect) { return nullptr; }
    [[nodiscard]] static Node* getSectionTitle(const std::string&, float) { return nullptr; }
    [[nodiscard]] static Node* getSectionText(const std::string&, float) { return nullptr; }

    [[nodiscard]] int getPageIndex() const { return pageIndex; }
    [[nodiscard]] Node* getSection() const { return section; }

    MenuItem* closeItem = nullptr;
    MenuItem* previousItem = nullptr;
    MenuItem* nextItem = nullptr;
    ScrollView* scrollView = nullptr;
    Label* pageLabel = nullptr;

private:
    void initScrollView();
    void initMenu();
    /// Dims the arrow that has no page to go to.
    void checkMenu();
    void initPageNumber();
    void updatePageNumber();
    /// Builds the page shown and puts it in the scroll view; a page that replaces another fades in.
    void updateSection();
    /// Builds a page: its title, then its body of one label, or of one label a paragraph.
    [[nodiscard]] Node* makeSection(int index, Size size);
    /// Stacks the page's children from its top, 10 units apart, and makes the page as tall as they are.
    static void positionSection(Node* page);

    Node* section = nullptr;
    int pageIndex = 0;
    int pageCount = 5;
};

} // namespace trove
