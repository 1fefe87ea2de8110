// Switch play on the screen: what the active screen offers to choose, and the highlight drawn
// around the choice the switch would make.
#pragma once

// Hands the active screen's choices of this turn to the scanning (nothing while it is off).
void OfferScreenChoices();

// Draws a thick rounded frame around the highlighted choice (nothing while scanning is off).
void DisplaySwitchHighlight();
