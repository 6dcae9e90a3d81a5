#pragma once
// The unqualified class name of a type ("DataMgr" for ::DataMgr or game::DataMgr), for log
// lines that name a type.
#include <string>
#include <typeinfo>

namespace eng {

std::string DemangledTypeName(const std::type_info& info);

template <typename T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace eng
