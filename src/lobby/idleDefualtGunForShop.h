#pragma once
// A component without behaviour: scene objects bear it so that they can be told apart.
#include "platform/scene/component.h"

class idleDefualtGunForShop : public nf::Component {};
