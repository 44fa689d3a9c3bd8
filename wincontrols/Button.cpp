/*
 * Reads and sets a tick box through BM_GETCHECK and BM_SETCHECK; an indeterminate state reads as
 * unticked.
 */
#include "wincontrols/Button.h"

bool Button::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void Button::SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
