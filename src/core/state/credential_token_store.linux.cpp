#include "core/state/credential_token_store.h"

#include <libsecret/secret.h>

#include <utility>

namespace vorn {

namespace {

// Items carry the attributes service and account; the schema name is matched too, so
// other programs' items with the same attributes are never touched.
const SecretSchema* token_schema() {
  static const SecretSchema schema = {
      "org.vorn.SessionToken",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
  };
  return &schema;
}

std::string take_message(GError* error) {
  std::string text = error->message != nullptr ? error->message : "credential store error";
  g_error_free(error);
  return text;
}

}  // namespace

CredentialTokenStore::CredentialTokenStore(std::string service, std::string account)
    : service_(std::move(service)), account_(std::move(account)) {}

Result<std::optional<std::string>> CredentialTokenStore::get() {
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(token_schema(), nullptr, &error, "service", service_.c_str(),
                                              "account", account_.c_str(), nullptr);
  if (error != nullptr) return Result<std::optional<std::string>>::failure(take_message(error));
  if (secret == nullptr) return std::optional<std::string>();
  std::string token(secret);
  secret_password_free(secret);  // wipes the copy libsecret kept
  return std::optional<std::string>(std::move(token));
}

Status<> CredentialTokenStore::set(const std::optional<std::string>& token) {
  GError* error = nullptr;
  if (token) {
    std::string label = account_ + "." + service_;
    gboolean stored = secret_password_store_sync(token_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 token->c_str(), nullptr, &error, "service", service_.c_str(),
                                                 "account", account_.c_str(), nullptr);
    if (error != nullptr) return Status<>::failure(take_message(error));
    if (!stored) return Status<>::failure("the credential store did not save the token");
    return success();
  }
  // Returns false with no error when there was nothing to delete: that is success.
  secret_password_clear_sync(token_schema(), nullptr, &error, "service", service_.c_str(), "account",
                             account_.c_str(), nullptr);
  if (error != nullptr) return Status<>::failure(take_message(error));
  return success();
}

}  // namespace vorn
