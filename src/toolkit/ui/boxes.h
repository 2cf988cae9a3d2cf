// Framed boxes of word-wrapped text, centred on the text screen. kLineBreak starts a new line.
#pragma once

#include <string_view>

#include "toolkit/ui/ui.h"

namespace vardune {

struct BoxColors {
  Attribute Frame = 127;
  Attribute Text = 112;
};

// The box roles, for warnings and questions, and the information roles.
BoxColors AlertColors(const Ui& ui);
BoxColors InfoColors(const Ui& ui);

enum class Answer { kYes, kNo, kCancel };

// Waits for a key, puts the screen back and returns the key.
KeyCode MessageBox(std::string_view text, int row, int width, BoxColors colors = {});

// The same box, waiting for Y, N or Esc.
Answer YesNoBox(std::string_view text, int row, int width, BoxColors colors = {});

// The same box, left on the screen without waiting.
void ShowTextBox(std::string_view text, int row, int width, BoxColors colors = {});

Answer GetYesNoKey();

// The save question; a No must be given twice.
Answer AskSaveChanges(const Ui& ui);

void NoFileOpenMessage(const Ui& ui);

}  // namespace vardune
