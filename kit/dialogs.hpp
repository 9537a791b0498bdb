#pragma once
// Dialogs loaded from resources, and their fields by id.
//
// There is always a current dialog: the one last loaded or selected. Every
// field operation acts on it. Text getters return the field's text (UTF-8)
// cut or blank-padded to the length asked, in bytes; a character that does not
// fit whole becomes '?' in each position left, never a blank. WDialogGetText
// gives the whole text, for a caller that must refuse a text too long.

#include <limits>
#include <string>
#include <string_view>

namespace kit {

// What a numeric getter gives for an empty field (or no list item selected).
inline constexpr int undefined_integer = std::numeric_limits<int>::min();
inline constexpr float undefined_real = -std::numeric_limits<float>::max();

inline constexpr int Modal = 1;
inline constexpr int Modeless = 2;

void WDialogLoad(int dialog_id);                            // created hidden, made current
void WDialogShow(int x, int y, int focus_field, int type);  // -1,-1: centred; Modal returns when closed
void WDialogSelect(int dialog_id);
void WDialogUnload();  // destroys the current dialog
void WDialogTitle(std::string_view title);
void WDialogFieldState(int field, int state);  // 0 disabled, 1 enabled

void WDialogPutString(int field, std::string_view text);  // trailing blanks not shown
std::string WDialogGetString(int field, std::size_t length);
std::string WDialogGetText(int field);  // neither cut nor padded
int WDialogGetInteger(int field);       // undefined_integer when empty
float WDialogGetReal(int field);        // undefined_real when empty
int WDialogGetMenu(int field);          // item 1..n, undefined_integer when none
int WDialogGetCheckBox(int field);      // 1 on, 0 off
int WDialogGetRadioButton(int field);   // 1-based position of the checked button in the group of `field`

}  // namespace kit
