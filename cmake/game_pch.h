// The precompiled header of the game: it adds what nearly every screen uses of the engine.
#pragma once

#include "pch.h"
// That one comes first, since it must be the first to include the standard algorithms.

#include "engine/scene/bindings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
