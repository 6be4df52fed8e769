#pragma once
// The polymorphic record families of the player's saved collections, one shared converter each, built on
// first use. A converter resolves the concrete type only inside a read whose serializer settings list its
// family (SaveRepositoryHelper); elsewhere it reads the declared base type.
template <class TBase, class TEnum>
class JsonSubtypeConverter;

class BoosterItemData;
enum class BoosterType;

struct SaveJsonSubtypeHelper {
    // "BoosterType": the twelve typed booster items; an item without a known kind is the base itself.
    static JsonSubtypeConverter<BoosterItemData, BoosterType>& BoosterItemDataConverter();
};
