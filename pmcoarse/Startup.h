#pragma once
// The start-up routine's two halves: every form is created once, in a fixed
// order, and lives until the program ends.

// Creates frmSplashMain (the main form), frmMain, frmSplash and frmGraphProp,
// in this order; all stay hidden.
void CreateForms();
// Destroys them in the reverse order and clears the form objects.
void DestroyForms();
