#include "ui/toolkit/effects/MeshUpdater.h"

namespace Zeb {

void MeshUpdater::Describe(Fields<MeshUpdater>& fields) {
    fields.Add("m_MeshFilter", &MeshUpdater::m_MeshFilter);
    fields.Add("m_Render", &MeshUpdater::m_Render);
    fields.Add("m_AsyncLoad", &MeshUpdater::m_AsyncLoad);
}

void MeshUpdater::Awake() {
    if (!m_MeshFilter) m_MeshFilter = GetComponent<MeshRenderer>();
    if (!m_Render) m_Render = m_MeshFilter;
}

void MeshUpdater::SetMesh(std::string holderName, std::string meshName) {
    m_MeshName = std::move(meshName);
    if (holderName == m_MeshHolderName) return ShowMesh();
    m_MeshHolderName = std::move(holderName);
    LoadMesh();
}

void MeshUpdater::LoadMesh() {
    m_MeshHolder = nullptr;
    Pooled<ResLoader> loader(ResLoader::Allocate("MeshUpdater"));
    // The listener may be called from within Add2Load, for a holder that is loaded already.
    m_PreLoader = std::exchange(m_Loader, std::move(loader));
    m_Loader->Add2Load(m_MeshHolderName, Bind(this, [this, name = m_MeshHolderName](bool success, IRes* res) {
                           // A slow load may end after another holder has been asked for.
                           if (name == m_MeshHolderName) OnHolderLoaded(success, res);
                       }));
    m_AsyncLoad ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

void MeshUpdater::OnHolderLoaded(bool success, IRes* res) {
    if (success) m_MeshHolder = res->asset<MeshHolder>();
    ShowMesh();
    m_PreLoader.reset();
}

void MeshUpdater::ShowMesh() {
    if (m_MeshHolder) m_MeshFilter->SetMesh(m_MeshHolder->Find(m_MeshName));
}

void MeshUpdater::SetMaterial(std::string_view materialName) {
    // The renderer's own reference keeps the material loaded.
    const Pooled<ResLoader> loader(ResLoader::Allocate("Temp"));
    if (auto material = loader->LoadSync<Material>(materialName)) m_Render->SetMaterial(std::move(material));
}

}  // namespace Zeb
