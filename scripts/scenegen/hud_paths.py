"""Where the game world's HUD places what other layouts refer to (the cars' controls)."""
HUD = "HUD"
CAR_CANVAS = f"{HUD}/CarCanvas"
# Hidden while a car is driven. The look area stays: the pause button lives on it.
ON_FOOT_CONTROLS = [f"{HUD}/{name}" for name in ("MoveStick", "FireStick", "FireButton", "JumpButton",
                                                  "ReloadButton", "CrouchButton", "PickupButton",
                                                  "EnterCarButton", "Crosshair", "AmmoCounter", "ChangeGun")]
