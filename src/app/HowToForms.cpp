/*
 * Builds explanation screens from a single Page record: ExplanationForm makes the window, an
 * ImageBox that paints the page's HTML resource through referencePicture, and a 戻る button, and the
 * four subclasses only fill in a Page. 戻る unloads this screen through the navigator and then, only
 * when showsOther is set, shows backTo; Escape clicks 戻る, so both take the same path.
 */
#include "HowToForms.h"

#include "ReferenceArt.h"
#include "shell/Navigator.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"

namespace app {

using shell::FormWindow;
using shell::Navigator;
using shell::ScreenId;
using widgets::ImageBox;
using widgets::PictureButton;

ExplanationForm::ExplanationForm(Navigator& navigator, const Page& page)
    : FormWindow(navigator, page.id, page.formName, page.caption, page.clientSize) {
    // referencePicture builds its text document on the first paint, at the width of the rectangle
    // it is given, and reuses it after that.
    auto* picture = new ImageBox(this, page.picture, page.pictureName);
    picture->setArt(referencePicture(page.resource));
    auto* back = new PictureButton(this, page.back, QStringLiteral("戻る"));
    // The page is a temporary built in each subclass's constructor call, so the handler keeps
    // copies of the three values it needs rather than a reference to page.
    const ScreenId self = page.id;
    const ScreenId target = page.backTo;
    const bool showsOther = page.showsOther;
    connect(back, &PictureButton::clicked, this, [this, self, target, showsOther] {
        // The navigator is fetched before the unload, so after it the handler touches only nav and
        // its own copies.
        Navigator& nav = this->navigator();
        nav.unload(self);
        if (showsOther)
            nav.show(target);
    });
    // Escape goes through click(), so it unloads and shows exactly as a mouse press on 戻る does.
    bindKey(Qt::Key_Escape, [back] { back->click(); });
}

// Reached from the ion table's 式作成法 button, so 戻る unloads this screen and shows the ion table
// again.
FormulaHowToForm::FormulaHowToForm(Navigator& navigator)
    : ExplanationForm(navigator,
                      {
                          .id = ScreenId::FormulaHowTo,
                          .formName = QStringLiteral("化学式作成"),
                          .caption = QStringLiteral("化学式の作り方"),
                          .clientSize = QSize(751, 501),
                          .picture = {.name = "Image1", .rect = {74, 14, 570, 417}},
                          .resource = QStringLiteral(":/assets/reference/formula-howto.html"),
                          .pictureName = QStringLiteral("化学式の作り方の説明"),
                          .back = {.name = "Command2", .rect = {586, 446, 115, 35}},
                          .backTo = ScreenId::IonTable,
                          .showsOther = true,
                      }) {}

// With showsOther false, 戻る only unloads this screen, and backTo is not used.
CoefficientHowToForm::CoefficientHowToForm(Navigator& navigator)
    : ExplanationForm(navigator,
                      {
                          .id = ScreenId::CoefficientHowTo,
                          .formName = QStringLiteral("係数決定法"),
                          .caption = QStringLiteral("係数決定法"),
                          .clientSize = QSize(749, 499),
                          .picture = {.name = "Image1", .rect = {63, 25, 634, 385}},
                          .resource = QStringLiteral(":/assets/reference/coefficient-howto.html"),
                          .pictureName = QStringLiteral("係数の決め方の説明"),
                          .back = {.name = "Command1", .rect = {595, 425, 115, 35}},
                          .backTo = ScreenId::Menu,
                          .showsOther = false,
                      }) {}

// Same back behaviour as the coefficient page: the screen is unloaded and backTo stays unused.
MoleHowToForm::MoleHowToForm(Navigator& navigator)
    : ExplanationForm(navigator,
                      {
                          .id = ScreenId::MoleHowTo,
                          .formName = QStringLiteral("モル計算法"),
                          .caption = QStringLiteral("モルの計算方法"),
                          .clientSize = QSize(749, 499),
                          .picture = {.name = "Image1", .rect = {114, 43, 515, 376}},
                          .resource = QStringLiteral(":/assets/reference/mole-howto.html"),
                          .pictureName = QStringLiteral("モルの計算方法の説明"),
                          .back = {.name = "Command1", .rect = {588, 435, 115, 35}},
                          .backTo = ScreenId::Menu,
                          .showsOther = false,
                      }) {}

// Like the other pages opened from the menu, 戻る here only unloads this screen.
ReactionHowToForm::ReactionHowToForm(Navigator& navigator)
    : ExplanationForm(navigator,
                      {
                          .id = ScreenId::ReactionHowTo,
                          .formName = QStringLiteral("反応量計算法"),
                          .caption = QStringLiteral("モルの計算方法"),
                          .clientSize = QSize(749, 499),
                          .picture = {.name = "Image1", .rect = {92, 29, 552, 394}},
                          .resource = QStringLiteral(":/assets/reference/reaction-howto.html"),
                          .pictureName = QStringLiteral("反応量の計算方法の説明"),
                          .back = {.name = "Command1", .rect = {588, 435, 115, 35}},
                          .backTo = ScreenId::Menu,
                          .showsOther = false,
                      }) {}

} // namespace app
