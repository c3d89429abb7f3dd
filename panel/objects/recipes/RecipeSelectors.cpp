// Object kind 12: the recipe selection box, a drop-down box or a list by
// the flag after the kind byte.
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "recipes/RecipeSelBox.h"
#include "recipes/RecipeSelList.h"

namespace RecipeSelectors {

QWidget* Make(QDataStream& stream, const ObjectContext& context)
{
    if (context.selector)
        return new RecipeSelBox(stream, context);
    return new RecipeSelList(stream, context);
}

} // namespace RecipeSelectors

[[maybe_unused]] static const bool s_RecipeSelectorsRegistered =
    ObjectFactory::Register(ObjectFactory::RecipeSelectorKind, &RecipeSelectors::Make);
