#pragma once
// Which of the player's guns is in hand: the first active object of the player's gun list
// (the gun buttons show one and hide the others).
class Controllers;
class gunAbstruct;

// Its index in the player's gun list, or -1 with none in hand.
int gunInHand(const Controllers& player);
// Its gun model, or null with none in hand.
const gunAbstruct* gunModelInHand(const Controllers& player);
