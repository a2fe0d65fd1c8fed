/*
 * Fills the popup from an Interaction, places it clear of the tap that opened it and runs the
 * interaction's action on accept. Taps and openings are stamped with their frame numbers, and
 * comparing the two tells an opening tap from a later, dismissing one.
 */
#include "game/ui/popups/clickable_popup.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/input/input_provider.h"
#include "framework/core/localization/l10n.h"
#include "framework/core/localization/localized_text.h"
#include "game/world/interaction/interaction.h"

namespace Corvane::Tarnwick {
namespace {

void Write(LocalizedText& label, const Font& font, std::string_view key, std::vector<std::string> args = {}) {
  label.SetKey(key, std::move(args));
  label.Owner().Get<Text>().SetFont(font);
}

}  // namespace

// It listens from here on, asleep or not, so that it hears of a tap before the raycaster does.
void ClickablePopup::Init(IInputProvider& input, const L10n& texts) {
  l10n = &texts;
  whileAlive += input.OnTap.Subscribe([this](Vec2 position) {
    worldTap = position;
    worldTapFrame = Time::Frame();
  });
}

// Read before KeepClearOfTap first moves the card, so that every placement starts from the height
// set in the layout.
void ClickablePopup::Awake() { restingHeight = Owner().Get<RectTransform>().AnchoredPosition().y; }

void ClickablePopup::OnEnable() {
  whileEnabled += closeButton->ClickEvent.Subscribe(this, &ClickablePopup::Close);
  whileEnabled += acceptButton->ClickEvent.Subscribe(this, &ClickablePopup::Accept);
}

void ClickablePopup::LateUpdate() {
  // A tap in frame 120 that also opens the popup leaves both stamps at 120, and it stays. A tap in
  // frame 121 that brings nothing new gives 121 > 120 and closes it.
  if (worldTapFrame > shownFrame) Close();
}

void ClickablePopup::ProcessInteraction(const Interaction& interaction) {
  isUsable = interaction.IsUseable();
  acceptAction = interaction.acceptAction;
  shownFrame = Time::Frame();
  // Activated before it is placed, since KeepClearOfTap reads the height that Awake stores.
  Owner().SetActive(true);
  KeepClearOfTap();

  const Font& font = isUsable ? positiveFont : negativeFont;
  headerLabel->SetKey(interaction.name);
  // Being blocked wins over costing nothing, and the interaction's own sprite is used only when
  // neither holds.
  contentImage->SetSprite(interaction.isBlocked  ? blockSprite
                          : interaction.NoCost() ? noCostSprite
                                                 : interaction.contentSprite);
  const Phrase cost = interaction.ContentText();
  Write(*sliderText, font, cost.pattern, {l10n->Localize(cost.subject), std::to_string(cost.number)});
  sliderTick->SetActive(isUsable);
  sliderImage->SetActive(isUsable);
  sliderCross->SetActive(!isUsable);
  sliderNeed->SetActive(!isUsable);
  buttonImage->SetColor(isUsable ? positiveColor : negativeColor);
  Write(*buttonText, font, interaction.buttonText);
}

void ClickablePopup::KeepClearOfTap() {
  RectTransform& card = Owner().Get<RectTransform>();
  // Brings the tap into canvas units, the unit of tapClearance: a tap at 600 with a scale factor
  // of 2 is at 300.
  const float tapHeight = worldTap.y / Owner().FindInParents<Canvas>()->ScaleFactor();
  // The tap counts only if it came in the opening frame. With a resting height of 100, a card 200
  // high and a clearance of 40, a tap at 300 gives 260 < 300, so the card moves up to 340. A tap
  // at 350 gives 310 and leaves it at 100.
  const bool wouldCover =
      worldTapFrame == shownFrame && tapHeight - tapClearance < restingHeight + card.Size().y;
  card.SetAnchoredPosition({card.AnchoredPosition().x,
                            wouldCover ? std::max(tapHeight + tapClearance, restingHeight) : restingHeight});
}

void ClickablePopup::Accept() {
  // A copy, since the action may close the popup.
  if (const auto action = acceptAction) action();
  // An interaction that is not usable may still have an action; it runs, and the popup stays open.
  if (isUsable) Close();
}

void ClickablePopup::Close() {
  acceptAction = nullptr;
  Owner().SetActive(false);
}

}  // namespace Corvane::Tarnwick
