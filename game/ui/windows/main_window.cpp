/*
 * Opens and closes a window through its panel, with `isOpen` deciding whether a call has any
 * effect.
 */
#include "game/ui/windows/main_window.h"

#include "engine/ui/button.h"

namespace Corvane::Tarnwick {

void AMainWindow::OnEnable() { whileEnabled += closeButton->ClickEvent.Subscribe(this, &AMainWindow::Close); }

void AMainWindow::Open() {
  if (Reveal()) OpenEvent.Raise();
}

bool AMainWindow::Reveal() {
  if (isOpen || !CanOpen()) return false;
  isOpen = true;
  // Called directly while the panel is still hidden, so it appears with current content.
  Refresh();
  uiPanel->SetActive(true);
  return true;
}

void AMainWindow::Close() {
  if (!isOpen) return;
  isOpen = false;
  uiPanel->SetActive(false);
  CloseEvent.Raise();
}

void AMainWindow::UpdateInfo() {
  if (isOpen) Refresh();
}

}  // namespace Corvane::Tarnwick
