/*
 * Stores the last account signed in, its name in the user defaults and its password over the Java
 * bridge, under fixed keys that the next sign-in overwrites.
 */
#include "Game/shell/AccountManager.h"

#include "engine/files/UserDefaults.h"
#include "framework/platform/JavaBridge.h"

namespace pipwall {
namespace {

constexpr char USER_NAME_KEY[] = "USER_NAME_KEY";
constexpr char PASSWORD_KEY[] = "PASSWORD_KEY";

} // namespace

AccountManager* AccountManager::shared()
{
    static AccountManager manager;
    return &manager;
}

void AccountManager::signinSuccess(const std::string& account, const std::string& password)
{
    UserDefaults::shared().setString(USER_NAME_KEY, account);
    UserDefaults::shared().flush();
    // The inner sum must come first: it makes a `std::string`, to which the key's char array can
    // then be joined.
    cpCallJavaSimple("setCredential", PASSWORD_KEY + (JAVA_FIELD_SEPARATOR + password));
}

std::string AccountManager::getUsername() const
{
    return UserDefaults::shared().getString(USER_NAME_KEY);
}

std::string AccountManager::getPassword() const
{
    return cpCallJavaSimple("getCredential", PASSWORD_KEY);
}

} // namespace pipwall
