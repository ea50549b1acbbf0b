// The lobby's components without behaviour, registered so that scene files can name them.
#include "lobby/idleDefualtGunForShop.h"
#include "lobby/imUpgradeTxt.h"
#include "lobby/imUtext.h"
#include "platform/reflect/registry.h"

NF_COMPONENT(imUpgradeTxt) {}
NF_COMPONENT(imUtext) {}
NF_COMPONENT(idleDefualtGunForShop) {}
