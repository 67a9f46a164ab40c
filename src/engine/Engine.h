#pragma once
// What a component needs from the engine, in one include.
#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeInfo.h"
