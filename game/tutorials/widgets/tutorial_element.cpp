/*
 * Puts a looping finger tap and a titled text box over a point of the world. Showing stores the
 * point and starts both parts; from then on each late update projects the point through the main
 * camera and moves the object there. Hiding clears the point, which stops the placing.
 */
#include "game/tutorials/widgets/tutorial_element.h"

#include "engine/camera/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/localization/localized_text.h"

namespace Corvane::Tarnwick {

void TutorialFinger::Show() {
  // The old loop is killed first, so that two sequences do not drive the same image.
  sequence.Kill();
  sequence = tap.Play(*fingerImage, fingerImage->GetColor(), /*pressColor=*/{}).SetLoops(Tween::kForever);
}

void TutorialFinger::Hide() {
  sequence.Kill();
  fingerImage->Owner().SetActive(false);
}

void TutorialTextBox::Show(std::string_view title, std::string_view description) {
  textBox->Owner().SetActive(true);
  titleTxt->SetKey(title);
  descriptionTxt->SetKey(description);
  textBox->SetAlpha(0);
  fade.Kill();
  fade = Tweens::Fade(*textBox, 1, showDuration).SetEase(Ease::OutCubic);
}

void TutorialTextBox::Hide() {
  fade.Kill();
  textBox->Owner().SetActive(false);
}

void TutorialElement::Show(Vec3 position, std::string_view title, std::string_view description) {
  targetPosition = position;
  finger->Show();
  textBox->Show(title, description);
}

void TutorialElement::Hide() {
  targetPosition.reset();
  finger->Hide();
  textBox->Hide();
}

void TutorialElement::LateUpdate() {
  // Only x and y of the projection are used; its depth must not reach the UI position.
  if (targetPosition) Owner().SetPosition(Vec3(Vec2(Camera::Main()->WorldToScreenPoint(*targetPosition)), 0));
}

}  // namespace Corvane::Tarnwick
