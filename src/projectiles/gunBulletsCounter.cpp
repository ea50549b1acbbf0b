/*
 * Registers the HUD marker component by type alone, with no editor fields.
 */
#include "projectiles/gunBulletsCounter.h"

#include "platform/reflect/registry.h"

NF_COMPONENT(gunBulletsCounter) {}
