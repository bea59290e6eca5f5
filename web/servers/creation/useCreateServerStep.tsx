import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { apiRequest } from '../../data/api/apiRequest';
import { ApiError } from '../../data/api/apiErrors';
import { useServersStore, type Server } from '../../data/stores/useServersStore';
import { defaultIconColor } from '../../ui/image/iconCatalog';
import type { StepperStep } from '../../ui/stepper/Stepper';
import { addMembership } from '../serverMemberships';
import { createServerBody } from './createServerBody';
import { CreateServerFields } from './CreateServerFields';
import type { CreateServerExtras, CreateServerValues } from './createServerValues';

/** The step that designs and creates a server, then opens it. */
export function useCreateServerStep(): StepperStep {
  const navigate = useNavigate();
  const form = useForm<CreateServerValues>({
    mode: 'onSubmit',
    defaultValues: { name: '', description: '', icon_sprite: { icon_id: 'bookmark', icon_color: defaultIconColor } },
  });
  const [extras, setExtras] = useState<CreateServerExtras>({ image: null, cover: null, tags: [], isPrivate: false });
  const [formError, setFormError] = useState<string | null>(null);

  const next = async (): Promise<boolean> => {
    if (!(await form.trigger('name'))) return false;
    const { name, description, icon_sprite } = form.getValues();
    const body = createServerBody({ name, description, iconId: icon_sprite.icon_id, iconColor: icon_sprite.icon_color, ...extras });
    try {
      const server = (await apiRequest({ method: 'POST', path: '/api/v1/servers', body: JSON.stringify(body) })) as Server;
      setFormError(null);
      useServersStore.getState().addOrUpdate(server);
      addMembership(server.id);
      void navigate(`/${server.id}`, { replace: true });
    } catch (error) {
      console.error('creating the server failed', error);
      setFormError(error instanceof ApiError && error.serverMessage ? error.serverMessage : 'Не удалось создать сервер');
    }
    return false;
  };

  return {
    title: 'Оформление сервера',
    subtitle: 'Название и аватар помогут найти сервер в поиске',
    nextLabel: 'Создать',
    content: <CreateServerFields form={form} extras={extras} onExtrasChange={(change) => setExtras((current) => ({ ...current, ...change }))} formError={formError} />,
    onNext: next,
  };
}
