/*
 * Registers the blood-effect marker by type alone, with no editor fields.
 */
#include "projectiles/imBloodEffect.h"

#include "platform/reflect/registry.h"

NF_COMPONENT(imBloodEffect) {}
