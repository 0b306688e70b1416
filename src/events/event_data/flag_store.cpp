/*
 * Looks up and changes story flags in two manners. testFlag and setFlag demand a declared name and
 * stop the game through undeclared otherwise, while readFlag, writeFlag and peekFlag accept a
 * missing one.
 */
#include "flag_store.h"

#include "platform.h"

namespace {

// Never returns, so its callers may use the iterator after their check.
[[noreturn]] void undeclared(const std::string& name, const FlagSite& site) {
  SysFatal(site.file, site.line, site.column,
           "the flag \"" + name + "\" is not declared in " +
               FileNativePath(flagDeclarationPath));
}

}  // namespace

bool testFlag(const FlagStore& store, const std::string& name,
              const FlagSite& site) {
  auto it = store.flags.find(name);
  if (it == store.flags.end()) {
    undeclared(name, site);
  }
  return it->second;
}

void setFlag(FlagStore& store, const std::string& name, bool value,
             const FlagSite& site) {
  auto it = store.flags.find(name);
  if (it == store.flags.end()) {
    undeclared(name, site);
  }
  it->second = value;
}

// For callers that know the place only as text; line and column are passed as 0.
bool testFlag(const FlagStore& store, const std::string& name,
              const std::string& where) {
  return testFlag(store, name, FlagSite{where, 0, 0});
}

void setFlag(FlagStore& store, const std::string& name, bool value,
             const std::string& where) {
  setFlag(store, name, value, FlagSite{where, 0, 0});
}

// operator[] inserts a missing name as false, which is why the store can't be const here.
bool readFlag(FlagStore& store, const std::string& name) {
  return store.flags[name];
}

void writeFlag(FlagStore& store, const std::string& name, bool value) {
  store.flags[name] = value;
}

bool peekFlag(const FlagStore& store, const std::string& name) {
  auto it = store.flags.find(name);
  return it != store.flags.end() && it->second;
}
