// SPDX-License-Identifier: MIT
#include "shell/Quit.h"

#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"

// Exposes the application's quit request as an operation that scene data can bind to a control.
void Quit::CloseApplication() { Engine::Application::Quit(); }

void Quit::Describe(Engine::TypeBuilder<Quit>& t) { t.Operation<&Quit::CloseApplication>("CloseApplication").Doc("Asks the application to quit at the end of this frame"); }
