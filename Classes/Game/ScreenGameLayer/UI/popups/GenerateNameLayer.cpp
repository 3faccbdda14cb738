/*
 * Lets the player type a name or roll a random one, and sends it to the server if it passes the
 * local checks. A refused name brings up an alert and leaves the text in the box for correction.
 * The popup closes only on MSG_NAME_GENERATED, not on the tap itself.
 */
#include "Game/ScreenGameLayer/UI/popups/GenerateNameLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "engine/core/Random.h"
#include "engine/render/NineSlice.h"
#include "engine/text/EditBox.h"

namespace pipwall {
namespace {

/// Input methods leave this between the syllables of a word that was not converted.
constexpr char SIX_PER_EM_SPACE[] = "\u2006";

std::string randomWord(JsonView words)
{
    return words[Random::below(words.size())].asString();
}

} // namespace

bool GenerateNameLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/GenerateName.plist");
    minNameLength = gameConfig("minNameLength").asInt();
    maxNameLength = gameConfig("maxNameLength").asInt();

    Sprite* frame = addSprite(this, MAGE_BOX_FRAME, winCenter());
    NineSlice* field = NineSlice::createWithFrameName("qiming_dikuang.png");
    nameBox =
        place(frame, EditBox::create(field->getContentSize(), field, GAME_FONT, 45), bottomOf(frame) + Vec2{0, 430});
    nameBox->setTouchPriority(getTouchPriority());
    nameBox->setPlaceholder(tipText(Tip::NamePlaceholder));

    addButton(frame, "qiming_shazi.png", {this, &GenerateNameLayer::randNameBtnDonw},
              nameBox->getPosition() + Vec2{300, 0});
    addButton(frame, "qiming_quedinganniu.png", {this, &GenerateNameLayer::sureBtnDown},
              bottomOf(frame) + Vec2{0, 200});
    return true;
}

void GenerateNameLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_NAME_GENERATED, &GenerateNameLayer::generateNameOk);
}

std::string GenerateNameLayer::getRandomName()
{
    const JsonView wordLists = GameStatic::shared()->randNameCfg;
    // Drawn in its own statement because C++ does not fix the order in which the two operands of +
    // are evaluated, and the order of draws would then be open.
    const std::string first = randomWord(wordLists[0]);
    return first + randomWord(wordLists[1]);
}

void GenerateNameLayer::randNameBtnDonw()
{
    // Replaces whatever was typed. The rolled name goes through the same checks as a typed one
    // when confirmed.
    nameBox->setText(getRandomName());
}

bool GenerateNameLayer::validateName() const
{
    const std::string name = nameBox->getText();
    // Looks for just two characters, the ordinary space and the six-per-em space, anywhere in the
    // name: "ab cd" fails, "abcd" passes.
    return name.find(' ') == std::string::npos && name.find(SIX_PER_EM_SPACE) == std::string::npos;
}

void GenerateNameLayer::sureBtnDown()
{
    const int length = static_cast<int>(ZrCalcStringLength(nameBox->getText()));
    const auto refuse = [this](Tip reason) { MyAlertView::openMyAlertView("", tipText(reason), this, "sure", "NULL"); };
    // Both limits are inclusive: with limits of 2 and 8, lengths 2 and 8 pass, 1 and 9 do not.
    // Length is checked first, so a name that is too long and also contains a space gets the
    // length message.
    if (length < minNameLength || length > maxNameLength)
        refuse(Tip::BadNameLength);
    else if (!validateName())
        refuse(Tip::InvalidName);
    else
        ServerProtocol::generateName(nameBox->getText());
}

void GenerateNameLayer::generateNameOk()
{
    // The tutorial step counts as done only here, after the name has been accepted, so a refused
    // name does not advance it.
    TutorialManager::shared()->currentStepDone();
    onClose();
}

} // namespace pipwall
