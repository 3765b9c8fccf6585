#pragma once

#include <string>

#include "resources/download/NetImageView.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

namespace Platform {
struct GraphPicture;
}
struct UserInfoBase;

/// A Facebook user's picture, named "FBPhoto:" and a photo address. It is fetched once and then kept as a JPG file.
class FBPhotoRes final : public PooledRes<FBPhotoRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "FBPhoto:";

    /// The address of a user's picture at that size.
    static std::string CreatePhotoURL(const std::string& userID, int width, int height);
    /// The Graph API path that answers an address with its picture.
    static std::string URL2FBGetParam(std::string_view url);

    const std::string& url() const { return m_Url; }
    /// Stores the address and the name of its cached file; an empty one is ignored.
    void SetUrl(std::string_view url);
    std::string cacheFilePath() const;

    void LoadAsync() override;
    Task StartIEnumeratorTask() override;

private:
    void OnInit() override;
    void OnGraphAnswer(const Platform::GraphPicture& answer);

    std::string m_Url;
    std::string m_HashCode;
};

/// Shows a Facebook user's picture, at the size its template asks for.
class FBPhotoView final : public NetImageView {
public:
    static void Describe(Fields<FBPhotoView>& fields);

    /// None clears the picture.
    void setUserBase(const UserInfoBase* user);

private:
    /// A negative side asks for the picture as the network keeps it.
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;
    std::string m_UserID;
};

}  // namespace Zeb
